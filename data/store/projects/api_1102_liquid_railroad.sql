-- API RP 1102 check of a liquid pipeline crossing a railroad.  Only the
-- inputs are stored, as the boxes show them in the unit system of the file.
-- cbo_pipe_class and cbo_soil are list indexes; Rail_Loading is 1 for
-- Cooper E-80 and 2 for another rail load.
CREATE TABLE api_1102_liquid_railroad (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  cbo_pipe_class INTEGER,
  modulus_of_elasticity REAL,
  poissons_ratio REAL,
  coefficient_of_thermal_expansion REAL,
  operating_pressure REAL,
  operating_temperature REAL,
  pipe_outside_diameter REAL,
  pipe_wall_thickness REAL,
  pipe_grade TEXT,
  pipe_smys REAL,
  design_factor REAL,
  weld_joint_factor REAL,
  cbo_soil INTEGER,
  modulus_of_soil_reaction REAL,
  resilient_modulus REAL,
  unit_weight_of_soil REAL,
  pipe_depth REAL,
  bored_diameter REAL,
  installation_temperature REAL,
  distance_of_girth_weld REAL,
  number_of_tracks REAL,
  Rail_Loading INTEGER,
  applied_design_pressure REAL,
  sf_1 REAL,
  sf_2 REAL,
  sf_3 REAL
);
