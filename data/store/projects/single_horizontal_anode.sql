-- Resistance to earth of a single horizontal anode: the first three inputs as
-- numbers, the depth and the resistance as the texts shown.
CREATE TABLE single_horizontal_anode (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  soil_resistivity REAL,
  anode_length REAL,
  anode_diameter REAL,
  distance TEXT,
  resistance TEXT
);
