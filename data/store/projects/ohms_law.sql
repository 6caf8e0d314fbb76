-- Corrosion current by Ohm's law.  The anode factor, the soil resistivity and
-- the current keep the boxes' texts as shown.
CREATE TABLE ohms_law (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  potential_difference_1 REAL,
  potential_difference_2 REAL,
  geometry_factor_1 REAL,
  geometry_factor_2 TEXT,
  soil_resistivity TEXT,
  corrosion_current TEXT
);
