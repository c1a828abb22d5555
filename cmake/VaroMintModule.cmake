# A module's sources compile once, into an object library named after the module that carries its
# usage requirements. The program links them as a static archive (lib<Module>.a), from which the
# linker takes only what the program reaches. The tests and benchmarks link one shared library of
# the same objects (<Module>_shared), so a test program holds its own code and nothing more.

function(varomint_add_module_libraries module)
  add_library(${module}_static STATIC)
  set_target_properties(${module}_static PROPERTIES OUTPUT_NAME ${module} AUTOMOC OFF)
  target_link_libraries(${module}_static PUBLIC ${module})
  if(VAROMINT_SHARED_MODULES)
    add_library(${module}_shared SHARED)
    set_target_properties(${module}_shared PROPERTIES AUTOMOC OFF)
    target_link_libraries(${module}_shared PUBLIC ${module})
    target_link_options(${module}_shared PRIVATE ${VAROMINT_TEST_LINK_OPTIONS})
  endif()
endfunction()

# The modules a module builds on: their headers for its sources, their libraries for each of its own.
function(varomint_module_uses module)
  foreach(used ${ARGN})
    target_link_libraries(${module} PUBLIC ${used})
    target_link_libraries(${module}_static PUBLIC ${used}_static)
    if(TARGET ${module}_shared)
      target_link_libraries(${module}_shared PUBLIC ${used}_shared)
    endif()
  endforeach()
endfunction()

# Resources compile once too; the archive hands them to the program as objects of its own (an
# archive member nothing refers to would be left out), and the shared library holds them.
function(varomint_add_module_resources module name)
  qt_add_resources(${module}_static ${name} ${ARGN} OUTPUT_TARGETS resource_targets)
  foreach(resource_target ${resource_targets})
    set_target_properties(${resource_target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    if(TARGET ${module}_shared)
      target_sources(${module}_shared PRIVATE $<TARGET_OBJECTS:${resource_target}>)
    endif()
  endforeach()
endfunction()
