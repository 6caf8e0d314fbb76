-- Concrete coating for negative buoyancy: the five inputs and the nine
-- results as the window showed them, in the units of the file.
CREATE TABLE buoyancy_and_concrete_coating (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  nominal_outside_diameter REAL,
  nominal_wall_thickness REAL,
  design_specific_gravity_ratio REAL,
  corrosion_coating_thickness REAL,
  pipe_length REAL,
  pipe_weight REAL,
  total_volume REAL,
  corrosion_coating_volume REAL,
  concrete_coating_thickness REAL,
  concrete_coating_volume REAL,
  weight_of_pipe_in_air REAL,
  weight_of_water_displaced REAL,
  weight_of_submerged_pipe REAL,
  weight_per_joint REAL
);
