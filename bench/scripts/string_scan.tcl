proc main {} {
  set text "the quick brown fox jumps over the lazy dog "
  for {set i 1} {$i <= 13} {incr i} {
    set text "$text$text"
  }
  set vowels 0
  set words 0
  set inWord 0
  set length [string length $text]
  for {set i 0} {$i < $length} {incr i} {
    set c [string index $text $i]
    if {$c eq " "} {
      set inWord 0
    } else {
      if {$inWord == 0} {
        incr words
        set inWord 1
      }
      if {[string first $c "aeiou"] >= 0} { incr vowels }
    }
  }
  puts [expr {$vowels * 1000000 + $words}]
}
main
