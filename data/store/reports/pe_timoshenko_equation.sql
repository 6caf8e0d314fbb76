-- Wheel imprint on an unpaved road over buried PE pipe (Timoshenko's equation):
-- the inputs as shown, in the units shown; the results are not stored.
-- option_dead_load is the earth-load method (1 prism, 2 Marston,
-- 3 combined), cbo_soil_index the soil's list position.
CREATE TABLE pe_timoshenko_equation (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  option_dead_load INTEGER,
  unit_weight_of_soil REAL,
  soil_height REAL,
  trench_width REAL,
  cbo_soil_index INTEGER,
  friction_force_coefficient REAL,
  modulus_of_soil_reaction REAL,
  native_modulus_of_soil REAL,
  deflection_lag_factor REAL,
  bedding_factor REAL,
  pipe_outside_diameter REAL,
  sdr REAL,
  modulus_of_elasticity REAL,
  safe_deflection REAL,
  allowable_compressive_stress REAL,
  wheel_load REAL,
  wheel_imprint REAL,
  impact_factor REAL
);
