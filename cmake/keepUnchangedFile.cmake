# cmake -DFILE=<list> -P keepUnchangedFile.cmake, after a step that rewrites a list of files on
# every run, whether or not the list or a file it names changed.
# A copy of the list is kept, with its time, in the folder "kept" beside it. When the step wrote
# the same list again and no file it names is newer than the kept copy, the list goes back to that
# copy and its old time, so what depends on it is not redone; otherwise the new list stays and
# becomes the kept copy.
get_filename_component(_dir "${FILE}" DIRECTORY)
get_filename_component(_name "${FILE}" NAME)
set(_kept "${_dir}/kept/${_name}")
if(NOT EXISTS "${FILE}")
  return()
endif()
set(_unchanged FALSE)
if(EXISTS "${_kept}")
  file(SHA256 "${FILE}" _new)
  file(SHA256 "${_kept}" _old)
  if(_new STREQUAL _old)
    set(_unchanged TRUE)
    file(STRINGS "${FILE}" _named)
    foreach(f IN LISTS _named)
      if("${f}" IS_NEWER_THAN "${_kept}")   # also true for a missing file or the same time
        set(_unchanged FALSE)
        break()
      endif()
    endforeach()
  endif()
  if(_unchanged)
    set(_from "${_kept}")
    set(_to "${FILE}")
  endif()
endif()
if(NOT _unchanged)
  set(_from "${FILE}")
  set(_to "${_kept}")
  file(MAKE_DIRECTORY "${_dir}/kept")
endif()
# cp -p keeps the time to the nanosecond (file(COPY) keeps whole seconds only, which would make
# the list look older than the files it names)
execute_process(COMMAND cp -p "${_from}" "${_to}" RESULT_VARIABLE _failed)
if(_failed)
  message(FATAL_ERROR "cannot copy ${_from} to ${_to}")
endif()
