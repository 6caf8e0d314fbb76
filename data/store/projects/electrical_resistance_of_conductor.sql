-- Electrical resistance of a conductor.  The result keeps the box's text as
-- shown.
CREATE TABLE electrical_resistance_of_conductor (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  conductor_length REAL,
  cross_sectional_area REAL,
  conductor_resistivity REAL,
  conductor_resistance TEXT
);
