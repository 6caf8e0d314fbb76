-- Uncased crossing of a road or railroad after the GPTC guide: the
-- seventeen inputs in the units of the window's captions (US customary in
-- the English file, SI in the Metric file) and the list positions of the
-- crossing condition and the soil.  The results are not stored: a reopened
-- project is calculated again.
CREATE TABLE gptc_appendix_g_192_15 (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  nominal_pipe_size TEXT,
  nominal_outside_diameter REAL,
  nominal_wall_thickness REAL,
  Grade TEXT,
  SMYS REAL,
  design_factor REAL,
  longitudinal_joint_factor REAL,
  temperture_derating_factor REAL,
  modulus_of_elasticity REAL,
  unit_weight_of_soil REAL,
  deflection_parameter REAL,
  bending_parameter REAL,
  impact_factor REAL,
  rezizuzi_internal_pressure REAL,
  wheel_load REAL,
  width_of_pipe_trench REAL,
  height_of_soil REAL,
  cbo_crossing_conditions INTEGER,
  cbo_soil_type INTEGER
);
