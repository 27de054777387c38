n = 2000
a = [0] * n
x = 42
for i in range(0, n):
    x = (x * 16807) % 2147483647
    a[i] = x
i = 1
while i < n:
    v = a[i]
    j = i - 1
    while j >= 0 and a[j] > v:
        a[j + 1] = a[j]
        j = j - 1
    a[j + 1] = v
    i = i + 1
check = 0
for i in range(0, n):
    check = (check * 31 + a[i]) % 1000000007
print(check)
