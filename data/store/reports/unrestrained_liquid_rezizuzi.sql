-- Stresses of an unrestrained liquid rezizuzi, ASME B31.4; the results are not stored.
CREATE TABLE unrestrained_liquid_rezizuzi (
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
  bending_moment REAL,
  axial_force REAL,
  option_straight INTEGER,
  option_non_straight INTEGER,
  i_factor REAL
);
