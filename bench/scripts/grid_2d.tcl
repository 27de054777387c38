proc main {} {
  set n 100
  set row [lrepeat $n 0]
  set a [lrepeat $n $row]
  set b [lrepeat $n $row]
  set c [lrepeat $n $row]
  for {set i 0} {$i < $n} {incr i} {
    for {set j 0} {$j < $n} {incr j} {
      lset a $i $j [expr {$i + $j}]
      lset b $i $j [expr {$i - $j}]
    }
  }
  for {set i 0} {$i < $n} {incr i} {
    for {set j 0} {$j < $n} {incr j} {
      set s 0
      for {set k 0} {$k < $n} {incr k} {
        set s [expr {$s + [lindex $a $i $k] * [lindex $b $k $j]}]
      }
      lset c $i $j $s
    }
  }
  set sum 0
  for {set i 0} {$i < $n} {incr i} {
    for {set j 0} {$j < $n} {incr j} {
      set sum [expr {$sum + [lindex $c $i $j]}]
    }
  }
  puts $sum
}
main
