s = ""
for i in range(1, 100001):
    s = s + "ab"
print(len(s))
