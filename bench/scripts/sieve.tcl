proc main {} {
  set n 1000000
  set composite [lrepeat $n 0]
  set count 0
  for {set i 2} {$i < $n} {incr i} {
    if {[lindex $composite $i] == 0} {
      incr count
      for {set j [expr {$i * $i}]} {$j < $n} {incr j $i} {
        lset composite $j 1
      }
    }
  }
  puts $count
}
main
