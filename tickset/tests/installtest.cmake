# Installs the built library into a fresh prefix, then configures, builds and runs a consumer
# project against the installed package.
#   -DBUILD_DIR= -DCONSUMER_DIR= -DWORK_DIR= -DGENERATOR= -DCXX_COMPILER= -DCXX_FLAGS=
# CXX_FLAGS are the library's own build flags: a sanitized library needs a sanitized consumer.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
set(build ${WORK_DIR}/build)

function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGV}\nfailed (${result}):\n${out}\n${err}")
  endif()
  message(STATUS "${out}")
endfunction()

# The library and what builds against it are installed as two parts, as they are packaged.
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --component Tickset)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --component TicksetDevelopment)
foreach(f include/tickset/timeled.h include/tickset/tickset_export.h)
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
# The installed headers show the API only: no data members of the controls and no names of the
# classes the library keeps inside.
foreach(f timeled.h timekeeper.h controlsurface.h propertybag.h)
  file(READ ${prefix}/include/tickset/${f} text)
  if(text MATCHES "[^a-zA-Z_]m_[a-zA-Z]")
    message(FATAL_ERROR "${f} shows a data member")
  endif()
endforeach()
file(GLOB headers ${prefix}/include/tickset/*.h)
foreach(h ${headers})
  file(READ ${h} text)
  foreach(inside NumberLED Lumiseg SeparatorDot Arrangement CaptionPicture LayoutChange QLabel)
    if(text MATCHES "(class|struct) ${inside}[ ;]")
      message(FATAL_ERROR "${h} declares the internal ${inside}")
    endif()
  endforeach()
endforeach()
file(GLOB_RECURSE configs ${prefix}/*/TicksetConfig.cmake ${prefix}/*/TicksetConfigVersion.cmake)
list(LENGTH configs found)
if(NOT found EQUAL 2)
  message(FATAL_ERROR "package files missing: ${configs}")
endif()

run(${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${build} -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_TYPE=Release)
run(${CMAKE_COMMAND} --build ${build})
run(${build}/consumer)
