-- Monthly energy and bill of a cathodic-protection rectifier.  The two results
-- keep the boxes' texts as shown.
CREATE TABLE power_consumption (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  output_voltage REAL,
  current_output REAL,
  utility_rate REAL,
  power_consumption TEXT,
  monthly_bill TEXT
);
