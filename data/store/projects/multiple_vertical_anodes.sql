-- Resistance to earth of vertical anodes in parallel: the first three inputs
-- as numbers, the number of anodes, the spacing and the resistance as the
-- texts shown.
CREATE TABLE multiple_vertical_anodes (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  soil_resistivity REAL,
  anode_length REAL,
  anode_diameter REAL,
  number_of_anodes TEXT,
  anode_spacing TEXT,
  anode_resistance TEXT
);
