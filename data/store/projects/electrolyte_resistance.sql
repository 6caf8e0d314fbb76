-- Electrolyte resistance from the surface of an electrode to a distance.  The
-- result keeps the box's text as shown.
CREATE TABLE electrolyte_resistance (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  electrolyte_resistivity REAL,
  distance_from_electrode REAL,
  geometry_factor REAL,
  resistance_of_electrolyte TEXT
);
