-- ASME B31G maximum allowable longitudinal extent of corrosion, in inches
-- whatever the unit system of the file.
CREATE TABLE b31g_c (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  maximum_depth_of_corrosion REAL,
  pipe_outside_diameter REAL,
  nominal_pipe_wall_thickness REAL,
  maximum_length_of_corrosion REAL
);
