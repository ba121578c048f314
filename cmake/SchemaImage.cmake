# Makes the database file a schema script lays out, at build time, so that a
# new program folder gets its databases as copies instead of running the
# scripts at its first start.
#   cmake -DSQLITE3=<sqlite3> -DSCRIPT=<kind.sql> -DOUT=<kind.mdb> -P SchemaImage.cmake
file(REMOVE ${OUT} ${OUT}-wal ${OUT}-shm ${OUT}-journal)
file(READ ${SCRIPT} _script)
file(WRITE ${OUT}.sql "PRAGMA journal_mode=DELETE;\nBEGIN;\n${_script}\nCOMMIT;\n")
execute_process(COMMAND ${SQLITE3} -bail ${OUT} INPUT_FILE ${OUT}.sql OUTPUT_QUIET RESULT_VARIABLE _rc ERROR_VARIABLE _err)
file(REMOVE ${OUT}.sql ${OUT}-wal ${OUT}-shm)
if(NOT _rc EQUAL 0)
  file(REMOVE ${OUT})
  message(FATAL_ERROR "The schema script ${SCRIPT} failed: ${_err}")
endif()
