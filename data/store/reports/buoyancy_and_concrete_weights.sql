-- Spacing of concrete weights for negative buoyancy: the six inputs.
CREATE TABLE buoyancy_and_concrete_weights (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  nominal_outside_diameter REAL,
  nominal_wall_thickness REAL,
  corrosion_coating_thickness REAL,
  unit_weight_of_product REAL,
  volume_of_concrete_weight REAL,
  safety_factor REAL
);
