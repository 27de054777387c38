n = 1000000
composite = [0] * n
count = 0
for i in range(2, n):
    if composite[i] == 0:
        count = count + 1
        for j in range(i * i, n, i):
            composite[j] = 1
print(count)
