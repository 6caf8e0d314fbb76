-- Pull force and installation stresses of a steel pipeline installed by HDD:
-- the twenty inputs as the boxes show them, in the unit system of the file;
-- the results are not stored.  option_water is 1 when the pipe is pulled
-- filled with water, 0 when empty.
CREATE TABLE pipe_hdd (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  pipe_outside_diameter REAL,
  pipe_wall_thickness REAL,
  pipe_smys REAL,
  modulus_of_elasticity REAL,
  poissons_ratio REAL,
  mud_weight REAL,
  soil_friction_coefficient REAL,
  fluid_drag_coefficient REAL,
  water_density REAL,
  option_water INTEGER,
  m_length_a_b REAL,
  inclination_a_b REAL,
  m_length_b_c REAL,
  inclination_b_c REAL,
  radius_1 REAL,
  m_length_c_d REAL,
  m_length_d_e REAL,
  inclination_d_e REAL,
  radius_2 REAL,
  m_length_e_f REAL,
  inclination_e_f REAL
);
