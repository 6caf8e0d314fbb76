-- API 1104 Appendix A Option 2 assessment: the seven pipe and operational
-- boxes in the units shown (in. and psi, or mm and MPa).  nomimal_pipe_size
-- is spelled so.
CREATE TABLE api_1104 (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  project_name_form TEXT,
  project_location TEXT,
  project_date TEXT,
  project_notes TEXT,
  nomimal_pipe_size TEXT,
  pipe_od REAL,
  pipe_wall_thickness REAL,
  Grade TEXT,
  SMYS REAL,
  ctod REAL,
  applied_stress REAL
);
