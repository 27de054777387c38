proc main {} {
  set x 0
  for {set i 1} {$i <= 1000000} {incr i} {
    set x [expr {$x + $i * 2}]
  }
  puts $x
}
main
