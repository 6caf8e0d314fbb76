-- Resistance to earth of an impressed-current ground bed: the first three
-- inputs as numbers, the number of anodes and the resistance as the texts
-- shown.
CREATE TABLE impressed_anode (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  resistance_to_earth REAL,
  soil_resistivity REAL,
  correction_factor REAL,
  number_of_anodes TEXT,
  ground_bed_resistance TEXT
);
