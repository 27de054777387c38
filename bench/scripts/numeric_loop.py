x = 0
for i in range(1, 1000001):
    x = x + i * 2
print(x)
