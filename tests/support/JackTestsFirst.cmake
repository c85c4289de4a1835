# Read by CTest after each listing of the end-to-end tests (test_e2e_TESTS).
# The tests over a JACK server of their own (suites named "...Jack...") run one
# at a time, and mostly wait for the instrument's pace: they are started before
# all others, so that the other tests fill the remaining cores meanwhile
# instead of leaving a queue of JACK tests for the end.
foreach(test IN LISTS test_e2e_TESTS)
  if(test MATCHES "Jack")
    set_tests_properties("${test}" PROPERTIES COST 1000 RESOURCE_LOCK zid_jack_server)
  endif()
endforeach()
