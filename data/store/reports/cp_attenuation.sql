-- Cathodic protection attenuation along a rezizuzi section: the seven inputs
-- as numbers in the units typed (mm and m in MReports); the results are not
-- stored.
CREATE TABLE cp_attenuation (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  pipe_outside_diameter REAL,
  pipe_wall_thickness REAL,
  half_distance REAL,
  specific_resistance REAL,
  insulation_resistance REAL,
  potential_at_drain REAL,
  x_distance REAL
);
