asbuilt weighed.txt
