-- Bending stress in a pipe caused by fluid flowing around it.
CREATE TABLE bending_stress_2 (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  unit_weight_of_fluid REAL,
  pipe_outside_diameter REAL,
  pipe_inside_diameter REAL,
  velocity_of_fluid REAL,
  length_of_pipe REAL,
  bending_stress REAL
);
