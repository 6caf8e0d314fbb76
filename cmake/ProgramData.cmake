# Builds the data files of the program folder from the text under data/.
#
# Every database is built from SQL text into the pristine folder whenever its
# text changes.  The program folder then receives the pristine files; a
# database that already lies there is never replaced, because it holds the
# user's saved projects and edited reference data.

set(DATA "${CMAKE_SOURCE_DIR}/data")
set(PRISTINE "${QUARVEL_PRISTINE_FOLDER}")

# make_database(<file name> <sql files...>)
function(make_database name)
  set(out "${PRISTINE}/${name}")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND "${CMAKE_COMMAND}" -DOUT=${out} "-DSQL=${ARGN}"
            -DSQLITE3=${SQLITE3_PROGRAM} -P "${CMAKE_SOURCE_DIR}/cmake/make_db.cmake"
    DEPENDS ${ARGN} "${CMAKE_SOURCE_DIR}/cmake/make_db.cmake"
    COMMENT "Building ${name}"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY QUARVEL_DATA_FILES "${out}")
endfunction()

# copy_data(<destination name> <source file>)
function(copy_data name src)
  set(out "${PRISTINE}/${name}")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${src}" "${out}"
    DEPENDS "${src}"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY QUARVEL_DATA_FILES "${out}")
endfunction()

# Project store: the index tables and the calculation tables of each kind.
file(GLOB STORE_PROJECTS_TABLES CONFIGURE_DEPENDS "${DATA}/store/projects/*.sql")
file(GLOB STORE_REPORTS_TABLES CONFIGURE_DEPENDS "${DATA}/store/reports/*.sql")
list(SORT STORE_PROJECTS_TABLES)
list(SORT STORE_REPORTS_TABLES)
set(STORE_COMMON "${DATA}/store/index_tables.sql")
set(STORE_USER "${DATA}/store/user_info.sql")
file(GLOB STORE_PROJECTS_ENGLISH_ONLY CONFIGURE_DEPENDS "${DATA}/store/projects_english/*.sql")
list(SORT STORE_PROJECTS_ENGLISH_ONLY)

# make_project_file(<file name> <sql files...>): a project file.  The
# program also receives its SQL text and the list of its SQL files, so that
# a project file of an earlier build gains at start-up the tables it lacks
# (src/store/missing_tables.hpp).
function(make_project_file name)
  make_database(${name} ${ARGN})
  foreach(f ${ARGN})
    file(RELATIVE_PATH rel "${DATA}/store" "${f}")
    set_property(GLOBAL APPEND_STRING PROPERTY QUARVEL_STORE_FILE_LIST "${name} ${rel}\n")
  endforeach()
endfunction()

make_database(Units.db "${DATA}/store/units.sql" "${DATA}/store/settings.sql")
make_project_file(Projects.db ${STORE_COMMON} ${STORE_USER} ${STORE_PROJECTS_TABLES} ${STORE_PROJECTS_ENGLISH_ONLY})
make_project_file(MProjects.db ${STORE_COMMON} ${STORE_PROJECTS_TABLES})
make_project_file(Reports.db ${STORE_COMMON} ${STORE_USER} ${STORE_REPORTS_TABLES})
make_project_file(MReports.db ${STORE_COMMON} ${STORE_REPORTS_TABLES})

# The SQL text of the project files and the list of their SQL files, built
# into the program under :/store_sql/ (the list as files.txt).
get_property(STORE_FILE_LIST GLOBAL PROPERTY QUARVEL_STORE_FILE_LIST)
set(STORE_FILE_LIST_FILE "${CMAKE_BINARY_DIR}/store_sql/files.txt")
file(CONFIGURE OUTPUT "${STORE_FILE_LIST_FILE}" CONTENT "${STORE_FILE_LIST}" @ONLY)
qt_add_resources(quarvel_objs quarvel_store_sql PREFIX "/store_sql" BASE "${DATA}/store"
  FILES ${STORE_COMMON} ${STORE_USER} ${STORE_PROJECTS_TABLES} ${STORE_REPORTS_TABLES} ${STORE_PROJECTS_ENGLISH_ONLY})
qt_add_resources(quarvel_objs quarvel_store_sql_list PREFIX "/store_sql" BASE "${CMAKE_BINARY_DIR}/store_sql"
  FILES "${STORE_FILE_LIST_FILE}")

# Reference database.
set(QUARVEL_REFERENCE_SQL_DIR "${DATA}/quarvel" CACHE PATH "SQL text of the reference database")
file(GLOB QUARVEL_REFERENCE_SQL CONFIGURE_DEPENDS "${QUARVEL_REFERENCE_SQL_DIR}/*.sql")
list(SORT QUARVEL_REFERENCE_SQL)
if(QUARVEL_REFERENCE_SQL)
  make_database(Quarvel.db ${QUARVEL_REFERENCE_SQL})
endif()

# One toolbar layout serves both unit systems.
copy_data(SolvaneLiquidEnglish.json "${DATA}/layout/SolvaneLiquid.json")
copy_data(SolvaneLiquidMetric.json "${DATA}/layout/SolvaneLiquid.json")

# Pictures, help and documents: every other file under
# data/files/ goes to the program folder as it stands.
file(GLOB_RECURSE QUARVEL_PLAIN_FILES CONFIGURE_DEPENDS RELATIVE "${DATA}/files" "${DATA}/files/*")
foreach(f ${QUARVEL_PLAIN_FILES})
  copy_data("${f}" "${DATA}/files/${f}")
endforeach()

get_property(QUARVEL_DATA_FILE_LIST GLOBAL PROPERTY QUARVEL_DATA_FILES)
add_custom_target(quarvel_pristine_data ALL DEPENDS ${QUARVEL_DATA_FILE_LIST})

# Runs on every build: fills the program folder from the pristine files,
# keeping any database that is already there.
add_custom_target(quarvel_program_folder ALL
  COMMAND "${CMAKE_COMMAND}" -DFROM=${PRISTINE} -DTO=${QUARVEL_PROGRAM_FOLDER}
          -P "${CMAKE_SOURCE_DIR}/cmake/stage_program_folder.cmake"
  DEPENDS quarvel_pristine_data
  VERBATIM)
