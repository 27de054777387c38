proc main {} {
  set s ""
  for {set i 1} {$i <= 100000} {incr i} {
    set s "${s}ab"
  }
  puts [string length $s]
}
main
