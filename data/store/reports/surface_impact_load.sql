-- Impact load and penetration depth of a falling object: the seven inputs
-- and the chosen soil (0 sandy, 1 with vegetation, 2 soft).
CREATE TABLE surface_impact_load (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  weight_of_falling_object REAL,
  drop_height REAL,
  impact_area_diameter REAL,
  unit_weight_of_soil REAL,
  poissons_ratio_for_soil REAL,
  shear_wave_velocity REAL,
  coefficient_of_penetration REAL,
  cbo_penetration_list_index INTEGER
);
