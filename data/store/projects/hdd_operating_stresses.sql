-- Operating stresses of a steel pipeline installed by HDD: inputs, results
-- and the verdict (Status), as the boxes show them in the unit system of the
-- file.  poissons_ratio holds Young's modulus and youngs_modulus_of_elasticity
-- Poisson's ratio: the column names are part of the file format.
CREATE TABLE hdd_operating_stresses (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  poissons_ratio REAL,
  youngs_modulus_of_elasticity REAL,
  thermal_expansion_coefficient REAL,
  operating_pressure REAL,
  pipe_outside_diameter REAL,
  pipe_wall_thickness REAL,
  pipe_smys REAL,
  installation_temperature REAL,
  operating_temperature REAL,
  pipe_depth REAL,
  water_table REAL,
  radius REAL,
  bending_stress REAL,
  hoop_stress REAL,
  thermal_stress REAL,
  longitudinal_stress REAL,
  shear_stress REAL,
  allowable_shear_stress REAL,
  Status TEXT
);
