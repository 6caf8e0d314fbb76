-- Resistance of a current path through an electrolyte.  The result keeps the
-- box's text as shown.
CREATE TABLE resistance_and_resistivity (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  electrolyte_resistivity REAL,
  distance REAL,
  cross_sectional_area REAL,
  electrical_resistance TEXT
);
