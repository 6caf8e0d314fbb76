-- Stresses of a fully restrained liquid rezizuzi, ASME B31.4; the results are not stored.
CREATE TABLE restrained_liquid_rezizuzi (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  internal_pressure REAL,
  nominal_outside_diameter REAL,
  nominal_wall_thickness REAL,
  Grade TEXT,
  SMYS REAL,
  weld_joint_factor REAL,
  installation_temperature REAL,
  operating_temperature REAL,
  bending_moment REAL,
  axial_force REAL
);
