-- Moving an unpressured pipe: the five inputs and the six results, always
-- in US customary units (the English file only).
CREATE TABLE move_pipe (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  maximum_deflection REAL,
  pipe_outside_diameter REAL,
  pipe_wall_thickness REAL,
  pipe_smys REAL,
  percent_of_smys REAL,
  maximum_stress REAL,
  total_exposed_pipe REAL,
  maximum_load REAL,
  section_modulus REAL,
  moment_of_inertia REAL,
  moment REAL
);
