proc main {} {
  set n 2000
  set a [lrepeat $n 0]
  set x 42
  for {set i 0} {$i < $n} {incr i} {
    set x [expr {($x * 16807) % 2147483647}]
    lset a $i $x
  }
  set i 1
  while {$i < $n} {
    set v [lindex $a $i]
    set j [expr {$i - 1}]
    while {$j >= 0 && [lindex $a $j] > $v} {
      lset a [expr {$j + 1}] [lindex $a $j]
      incr j -1
    }
    lset a [expr {$j + 1}] $v
    incr i
  }
  set check 0
  for {set i 0} {$i < $n} {incr i} {
    set check [expr {($check * 31 + [lindex $a $i]) % 1000000007}]
  }
  puts $check
}
main
