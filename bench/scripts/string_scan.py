text = "the quick brown fox jumps over the lazy dog "
for i in range(1, 14):
    text = text + text
vowels = 0
words = 0
in_word = 0
length = len(text)
for i in range(1, length + 1):
    c = text[i - 1]
    if c == " ":
        in_word = 0
    else:
        if in_word == 0:
            words = words + 1
            in_word = 1
        if "aeiou".find(c) >= 0:
            vowels = vowels + 1
print(vowels * 1000000 + words)
