-- Linear thermal expansion of a pipe and the stress of the restrained pipe.
CREATE TABLE thermal_expansion (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  pipe_length REAL,
  coefficient_of_expansion REAL,
  temperature_change REAL,
  modulus_of_elasticity REAL,
  linear_elongation REAL,
  longitudinal_stress REAL
);
