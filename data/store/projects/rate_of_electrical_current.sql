-- Rate of current flow through a corrosion cell.  The result, in the column
-- named after the table, keeps the box's text as shown.
CREATE TABLE rate_of_electrical_current (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  potential_difference_1 REAL,
  potential_difference_2 REAL,
  total_resistance REAL,
  rate_of_electrical_current TEXT
);
