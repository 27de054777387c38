proc main {} {
  set k 0
  set hits 0
  for {set i 1} {$i <= 500000} {incr i} {
    incr k
    if {$k == 4} { set k 0 }
    if {$k == 0} {
      incr hits 1
    } elseif {$k == 1} {
      incr hits 2
    } elseif {$k == 2} {
      incr hits 3
    } else {
      incr hits 4
    }
    switch -- $k {
      0 { incr hits 10 }
      1 { incr hits 20 }
      default { incr hits 30 }
    }
  }
  puts $hits
}
main
