-- Bending stress and deflection of a pipe span under its own weight; the
-- suffixes 1, 2 and 3 are fixed ends, simple support and cantilever.
CREATE TABLE bending_stress_and_deflection (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  pipe_outside_diameter REAL,
  pipe_wall_thickness REAL,
  pipe_length REAL,
  modulus_of_elasticity REAL,
  max_bending_stress_1 REAL,
  max_deflection_1 REAL,
  max_bending_stress_2 REAL,
  max_deflection_2 REAL,
  max_bending_stress_3 REAL,
  max_deflection_3 REAL
);
