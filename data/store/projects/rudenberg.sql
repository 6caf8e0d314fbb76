-- Potential around a ground anode by Rudenberg's formula: the first three
-- inputs as numbers, the distance and the potential as the texts shown.
CREATE TABLE rudenberg (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  anode_current REAL,
  soil_resistivity REAL,
  anode_length REAL,
  distance TEXT,
  potential TEXT
);
