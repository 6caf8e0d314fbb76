-- Weight of a magnesium anode: every value as a number but the anode's
-- potential, kept as the text typed; the weight as shown (lbs., or kN in
-- MProjects).
CREATE TABLE weight_of_magnesium_anode (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  assumed_life REAL,
  current_flow REAL,
  potential_difference_pipe REAL,
  potential_difference_electrode TEXT,
  soil_resistivity REAL,
  estimated_weight REAL
);
