-- Lowering an in-service line after API RP 1117: the thirteen inputs, in
-- the units of the file.
CREATE TABLE api_1117 (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  nominal_pipe_size TEXT,
  pipe_outside_diameter REAL,
  pipe_wall_thickness REAL,
  pipe_inside_diameter REAL,
  pipe_smys REAL,
  modulus_of_elasticity REAL,
  poissons_ratio REAL,
  vertical_deflection REAL,
  maximum_operating_pressure REAL,
  installation_temperature REAL,
  operating_temperature REAL,
  pipe_design_factor REAL,
  Sc REAL
);
