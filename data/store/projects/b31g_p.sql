-- ASME B31G safe pressure of a corroded area, in inches and psi whatever the
-- unit system of the file.
CREATE TABLE b31g_p (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  maximum_depth REAL,
  longitudinal_extent REAL,
  pipe_outside_diameter REAL,
  pipe_wall_thickness REAL,
  SMYS REAL,
  design_factor REAL,
  temperature_derating_factor REAL,
  longitudinal_joint_factor REAL,
  mop REAL,
  maximum_safe_pressure REAL,
  design_pressure REAL,
  a_factor REAL
);
