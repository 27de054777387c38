proc add {a b} {
  return [expr {$a + $b}]
}
proc sum_to {n} {
  if {$n == 0} { return 0 }
  return [expr {$n + [sum_to [expr {$n - 1}]]}]
}
proc main {} {
  set total 0
  for {set i 1} {$i <= 50000} {incr i} {
    set total [add $total $i]
  }
  for {set i 1} {$i <= 500} {incr i} {
    set total [expr {$total + [sum_to 99]}]
  }
  puts $total
}
main
