-- Index tables of a project file: one row for the first save of a project
-- name by a calculation window.  Rows are told apart by their rowid.
CREATE TABLE projects (
  project_name TEXT,
  table_name TEXT,
  form_id TEXT
);
CREATE TABLE projects_liquid (
  project_name TEXT,
  table_name TEXT,
  form_id TEXT
);
-- What the window showed when a calculation row was saved: the text of
-- each box and the item of each list, for the row of `table_name` whose
-- rowid is `row_id`, with `row_digest`, a digest of that row's columns as
-- they were written.  Written and removed in the same transaction as that
-- row, so that a reopened project looks as it did; a row without one (an
-- earlier build's, another program's), or changed since its digest was
-- taken, reopens from its values alone.
CREATE TABLE shown_texts (
  table_name TEXT NOT NULL,
  row_id INTEGER NOT NULL,
  project_name TEXT,
  texts TEXT NOT NULL,
  row_digest TEXT,
  PRIMARY KEY (table_name, row_id)
);
