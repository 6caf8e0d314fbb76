-- Required number of anodes: the inputs as numbers, the count as the text
-- shown.
CREATE TABLE required_number_of_anodes (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  driving_voltage REAL,
  anode_resistance REAL,
  total_current REAL,
  number_of_anodes TEXT
);
