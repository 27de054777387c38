proc main {} {
  set a [lrepeat 1000000 0]
  for {set i 0} {$i < 1000000} {incr i} {
    lset a $i [expr {$i * 3}]
  }
  set sum 0
  for {set i 0} {$i < 1000000} {incr i} {
    set sum [expr {$sum + [lindex $a $i]}]
  }
  puts $sum
}
main
