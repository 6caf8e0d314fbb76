-- Resistance to earth of a single vertical anode: the inputs as numbers in the
-- units typed (m in MProjects), the resistance as the text shown.
CREATE TABLE single_vertical_anode (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  soil_resistivity REAL,
  anode_length REAL,
  anode_diameter REAL,
  resistance TEXT
);
