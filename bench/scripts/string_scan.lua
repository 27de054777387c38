local text = "the quick brown fox jumps over the lazy dog "
for i = 1, 13 do
  text = text .. text
end
local vowels, words, in_word = 0, 0, 0
local length = #text
for i = 1, length do
  local c = string.sub(text, i, i)
  if c == " " then
    in_word = 0
  else
    if in_word == 0 then
      words = words + 1
      in_word = 1
    end
    if string.find("aeiou", c, 1, true) then vowels = vowels + 1 end
  end
end
print(vowels * 1000000 + words)
